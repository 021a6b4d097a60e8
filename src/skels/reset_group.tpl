static void
reset_group_$(group_var_name)(struct $(struct_name) *args_info)
{
  if (! args_info->$(group_var_name)_group_counter)
    return;
  
  $lines(body)
  args_info->$(group_var_name)_group_counter = 0;
}

