'--$(long_name)'$if(has_short) ('-$(short_name)')$endif$\
