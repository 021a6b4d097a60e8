enum enum_$(var_name) { $(var_name)__NULL = -1$section(constants) };
