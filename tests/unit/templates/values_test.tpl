{
  $(code)
}
  /* $(code) */ $(name)=$(name)
