$if(required)
One$\
$else
At most one$\
$endif
