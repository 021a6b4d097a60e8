$if(has_arg)
if (args_info->$(given_field)
    && write_into_file(outfile, "$(opt_name)", args_info->$(arg), $(values), 0))
  return 1;
$else
if (args_info->$(given_field)
    && write_into_file(outfile, "$(opt_name)", 0, 0, 0))
  return 1;
$endif
