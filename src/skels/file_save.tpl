if (args_info->$(given_field))
$if(has_arg)
  write_into_file(outfile, "$(opt_name)", args_info->$(arg), $(values));
$else
  write_into_file(outfile, "$(opt_name)", 0, 0 );
$endif
