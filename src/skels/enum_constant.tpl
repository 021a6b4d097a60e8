, $(name)$if(first) = 0$endif$\
