$if(check_range)
if ($if(in_mode)args_info->$(mode)_mode_counter && $endifcheck_multiple_option_occurrences(prog_name, args_info->$(option_var_name)_given, args_info->$(option_var_name)_min, args_info->$(option_var_name)_max, "$section(option_descr)"))
   error_occurred = 1;$\
$else
if ($if(in_mode)args_info->$(mode)_mode_counter && $endif! args_info->$(option_var_name)_given)
  {
    fprintf (stderr, "%s: $section(option_descr) option required%s\n", prog_name, (additional_error ? additional_error : ""));
    error_occurred = 1;
  }$\
$endif
