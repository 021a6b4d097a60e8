free_list ($(list_name)_list, $if(string_list)1$else0$endif );
