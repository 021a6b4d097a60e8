$(struct_name)->$(var_name)_given = 0 ;$if(group) $(struct_name)->$(var_name)_group = 0 ;$endif
