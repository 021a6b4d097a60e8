  unsigned int $(var_name)_given ;$t/**< @brief Whether $(long_name) was given.  */
$if(group_update)
  int $(var_name)_group ; /**< @brief Whether $(long_name)'s was updated.  */
$endif
