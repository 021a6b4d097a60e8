$if(has_short_option)
case '$(short_option)':$t/* Print help$if(full_help), including hidden options,$endif$if(detailed_help), including all details and hidden options,$endif and exit.  */
$else
if (strcmp (long_options[option_index].name, "$if(full_help)full-$endif$if(detailed_help)detailed-$endif$\
help") == 0) {
$endif
  $(parser_name)_print_$if(full_help)full_$endif$if(detailed_help)detailed_$endif$\
help ();
  $(parser_name)_free (&local_args_info);
  exit (EXIT_SUCCESS);$if(!has_short_option)
}$endif$\
