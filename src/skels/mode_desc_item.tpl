"--$(long_name)", $\
