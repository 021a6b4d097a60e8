$if(has_arg)
args_info->$(var_name)_$(suffix) = $if(string_copy)quorrel_strdup ("$(value)")$else$(value)$endif;
$endif
$if(has_orig)
args_info->$(var_name)_orig = NULL;
$endif
