const char *$(parser_name)_$(var_name)_values[] = {$section(values), 0}; /*< Possible values for $(long_name). */
