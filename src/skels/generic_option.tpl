$if(has_short_option)
case '$(short_option)':$t/* $if(records_request)$section(auto_comment)$else$(option_comment)$endif.  */
$if(question_mark)

  if (optopt) /* '?' represents an unrecognized option */
    goto failure;
  if (option_index < 0 && optind > scan_position && strncmp (argv[optind - 1], "--", 2) == 0)
    goto failure; /* so does an unrecognized long option */
$endif
$else
/* $if(records_request)$section(auto_comment)$else$(option_comment)$endif.  */
$if(else_link)else $endif$\
if (strcmp (long_options[option_index].name, "$(long_option)") == 0)
{
$endif
$if(in_mode)
  args_info->$(group_or_mode)_mode_counter += 1;
$endif

$if(multiple)
$if(has_arg)
  if (update_multiple_arg_temp(&$(option_var_name)_list, 
      &(local_args_info.$(option_var_name)_given), optarg, $(possible_values), $if(has_default)"$(default_value)"$else0$endif, $(type_constant),
      "$(long_option)", '$(short_option)',
      additional_error))
    goto failure;
$else
  local_args_info.$(option_var_name)_given++;
$endif
$if(in_group)
  if (!args_info->$(option_var_name)_group)
    {
      args_info->$(option_var_name)_group = 1;
      args_info->$(group_or_mode)_group_counter += 1;
    }
$endif
$else
$if(in_group)
  if (args_info->$(group_or_mode)_group_counter && override)
    reset_group_$(group_or_mode) (args_info);
  args_info->$(group_or_mode)_group_counter += 1;
$endif

$if(is_flag)
  if (update_arg((void *)&(args_info->$(option_var_name)_flag), 0, &(args_info->$(option_var_name)_given),
      &(local_args_info.$(option_var_name)_given), optarg, 0, 0, $(type_constant),
      check_ambiguity, override, 1, 0, "$(long_option)", '$(short_option)',
      additional_error))
    goto failure;
$else
$if(has_arg)
  if (update_arg( (void *)&(args_info->$(option_var_name)_arg), 
       &(args_info->$(option_var_name)_orig), &(args_info->$(option_var_name)_given),
$else
  if (update_arg( 0 , 
       0 , &(args_info->$(option_var_name)_given),
$endif
      &(local_args_info.$(option_var_name)_given), optarg, $(possible_values), $if(has_default)"$(default_value)"$else0$endif, $(type_constant),
      check_ambiguity, override, 0, 0,
      "$(long_option)", '$(short_option)',
      additional_error))
    goto failure;
$endif
$if(records_request)
  $lines(record_and_return)
$endif
$endif
$if(has_short_option)

  break;$\
$else

}
$endif
