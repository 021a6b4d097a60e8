extern const char *$(parser_name)_$(var_name)_values[];  /**< @brief Possible values for $(long_name). */
