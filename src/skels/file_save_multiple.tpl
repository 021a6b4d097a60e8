$if(has_arg)
write_multiple_into_file(outfile, args_info->$(opt_var)_given, "$(opt_name)", args_info->$(opt_var)_orig, $(values));
$else
write_multiple_into_file(outfile, args_info->$(opt_var)_given, "$(opt_name)", 0, 0);
$endif
