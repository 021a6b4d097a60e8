$if(after_link)

$endif
break;
