$if(handle_error)
if (result == EXIT_FAILURE)
  {
    $(parser_name)_free (args_info);
    exit (EXIT_FAILURE);
  }

$endif
return result;$\
