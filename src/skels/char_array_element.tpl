$if(row_start)

  $\
$else
 $\
$endif
'$(character)',$\
