$if(check_range)
if ($(mode_condition)check_multiple_option_occurrences($(program_name), args_info->$(option_var_name)_given, args_info->$(option_var_name)_min, args_info->$(option_var_name)_max, "$(option_descr)"))
   error_occurred = 1;$\
$else
if ($(mode_condition)! args_info->$(option_var_name)_given)
  {
    fprintf (stderr, "%s: $(option_descr) option required%s\n", $(program_name), (additional_error ? additional_error : ""));
    error_occurred = 1;
  }$\
$endif
