args_info->$(mode)_mode_counter && $\
