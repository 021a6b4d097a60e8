args_info->$(var_name)_help = $(help_strings)[$(num)] ;
$if(multiple)
args_info->$(var_name)_min = $(min);
args_info->$(var_name)_max = $(max);
$endif
