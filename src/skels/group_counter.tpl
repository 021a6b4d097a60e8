int $(name)_$(kind)_counter; /**< @brief Counter for $(kind) $(name) */
