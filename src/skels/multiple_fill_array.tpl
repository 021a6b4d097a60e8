$if(has_default)
multiple_default_value.$if(string_default)default_$endif$(value_member)_arg = $if(string_default)"$(default_value)"$else$(default_value)$endif;
$endif
update_multiple_arg((void *)&(args_info->$(option_var_name)_arg),
  &(args_info->$(option_var_name)_orig), args_info->$(option_var_name)_given,
  local_args_info.$(option_var_name)_given, $if(has_default)&multiple_default_value$else0$endif,
  $(type_constant), $(option_var_name)_list);$\
