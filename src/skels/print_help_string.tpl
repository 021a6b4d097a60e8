$if(shared)
$if(last)
$(target)[$(target_index)] = 0; 
$else
$if(own_text)
$if(own_array)
{
  static const char text[] = $section(initializer);
  $(target)[$(target_index)] = text;
}
$else
$(target)[$(target_index)] = "$(contents)";
$endif
$else
$(target)[$(target_index)] = $(source)[$(source_index)];
$endif
$endif
$else
$if(own_array)
$(target)_text_$(target_index),
$else
$if(compound)
(const char []) $section(initializer),
$else
"$(contents)",
$endif
$endif
$endif
