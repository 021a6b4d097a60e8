$if(in_required_function)
prog_name$\
$else
argv[0]$\
$endif
