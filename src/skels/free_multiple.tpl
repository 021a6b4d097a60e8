$if(has_string_type)
free_multiple_string_field ($(structure)->$(var_name)_given, &($(structure)->$(var_name)_arg), &($(structure)->$(var_name)_orig));
$else
free_multiple_field ($(structure)->$(var_name)_given, (void *)($(structure)->$(var_name)_arg), &($(structure)->$(var_name)_orig));
$(structure)->$(var_name)_arg = 0;
$endif
