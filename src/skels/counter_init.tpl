args_info->$(name)_$(kind)_counter = 0 ;
