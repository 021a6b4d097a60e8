$if(has_arg)
if (write_multiple_into_file(outfile, args_info->$(opt_var)_given, "$(opt_name)", args_info->$(opt_var)_orig, $(values)))
  return 1;
$else
if (write_multiple_into_file(outfile, args_info->$(opt_var)_given, "$(opt_name)", 0, 0))
  return 1;
$endif
