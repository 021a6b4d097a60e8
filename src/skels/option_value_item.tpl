$if(!first), $endif"$(value)"$\
