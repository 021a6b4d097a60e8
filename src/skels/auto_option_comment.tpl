$if(version)
Print version and exit$\
$else
Print help$if(full_help), including hidden options,$endif$if(detailed_help), including all details and hidden options,$endif and exit$\
$endif
