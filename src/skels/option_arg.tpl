$if(is_long_long)
#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)
$(type)$if(multiple)*$endif $(var_name)_arg;$t/**< @brief $(desc)$if(has_default) (default=$(default_value))$endif.  */
#else
long$if(multiple)*$endif $(var_name)_arg;$t/**< @brief $(desc)$if(has_default) (default=$(default_value))$endif.  */
#endif
char *$if(multiple)*$endif $(var_name)_orig;$t/**< @brief $(desc) original value given at command line.  */
$else
$if(is_flag)
$(type)$if(multiple)*$endif $(var_name)_flag;$t/**< @brief $(desc) (default=$if(flag_default_on)on$endif$if(!flag_default_on)off$endif).  */
$else
$if(has_arg)
$if(is_enum)
enum enum_$(var_name) $if(multiple)*$endif$(var_name)_arg;$t/**< @brief $(desc)$if(has_default) (default='$(default_value)')$endif.  */
$else
$(type)$if(multiple)*$endif $(var_name)_arg;$t/**< @brief $(desc)$if(has_default) (default='$(default_value)')$endif.  */
$endif
char *$if(multiple)*$endif $(var_name)_orig;$t/**< @brief $(desc) original value given at command line.  */
$endif
$endif
$endif
$if(multiple)
unsigned int $(var_name)_min; /**< @brief $(desc)'s minimum occurreces */
unsigned int $(var_name)_max; /**< @brief $(desc)'s maximum occurreces */
$endif
const char *$(var_name)_help; /**< @brief $(desc) help description.  */
