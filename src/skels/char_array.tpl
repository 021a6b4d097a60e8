{$(elements)
  0}$\
