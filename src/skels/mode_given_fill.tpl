$if(end)
$(mode)_given[$(index)] = -1;$\
$else
$(mode)_given[$(index)] = args_info->$(var_name)_given != 0;
$endif
