static const char $(target)_text_$(target_index)[] = $section(initializer);

