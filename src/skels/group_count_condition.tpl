$if(required)
== 0$\
$else
> 1$\
$endif
