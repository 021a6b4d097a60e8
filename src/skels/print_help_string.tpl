$if(shared)
$if(last)
$(target)[$(target_index)] = 0; 
$else
$(target)[$(target_index)] = $(source)[$(source_index)];
$endif
$else
$(helpstring),
$endif
