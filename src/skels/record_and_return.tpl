$lines(list_free)
$if(include_getopt)
custom_getopt_settle ();
$endif
$(parser_name)_free (&local_args_info);
return 0;$\
