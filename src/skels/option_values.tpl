const char *$(parser_name)_$(var_name)_values[] = {$(values), 0}; /*< Possible values for $(long_name). */
