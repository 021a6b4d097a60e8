$if(quoted)"$(value)"$else$(value)$endif$\
