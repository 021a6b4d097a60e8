else $\
