{ "$(long_name)",$t$(has_arg), NULL, $if(has_short)'$(short_name)'$else$(val)$endif },
