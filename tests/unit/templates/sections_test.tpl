struct s {
  $section(members)
$section(counters)} ;
void f (void)
{
  $lines(body)
    $lines(inner, blank_before)
$lines(functions, blank_after)
  $lines(body)
}
