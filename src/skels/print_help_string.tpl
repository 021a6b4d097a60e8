$if(shared)
$if(last)
$(target)[$(target_index)] = 0; 
$else
$if(own_text)
$(helpstring)
$else
$(target)[$(target_index)] = $(source)[$(source_index)];
$endif
$endif
$else
$(helpstring),
$endif
