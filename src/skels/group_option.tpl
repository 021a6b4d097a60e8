if (args_info->$(group_var_name)_group_counter $if(in_required_function)== 0$else> 1$endif)
  {
    fprintf (stderr, "%s: %d options of group $(group_label) were given. $if(group_required)One$elseAt most one$endif is required%s.\n", $if(in_required_function)prog_name$elseargv[0]$endif, args_info->$(group_var_name)_group_counter, (additional_error ? additional_error : ""));
    error_occurred = 1;
  }$\
