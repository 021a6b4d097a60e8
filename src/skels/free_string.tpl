$if(has_string_type)
free_string_field (&($(structure)->$(var_name)_arg));
$endif
free_string_field (&($(structure)->$(var_name)_orig));
