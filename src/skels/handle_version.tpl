$if(has_short_option)
case '$(short_option)':$t/* Print version and exit.  */
$else
if (strcmp (long_options[option_index].name, "version") == 0) {
$endif
  $(parser_name)_print_version ();
  $(parser_name)_free (&local_args_info);
  exit (EXIT_SUCCESS);$if(!has_short_option)
}$endif$\
