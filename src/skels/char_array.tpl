{$section(elements)
  0}$\
