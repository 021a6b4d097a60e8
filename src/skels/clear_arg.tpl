$if(has_arg)
args_info->$(var_name)_$(suffix) = $(value);
$endif
$if(has_orig)
args_info->$(var_name)_orig = NULL;
$endif
