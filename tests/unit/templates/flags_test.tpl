begin$t$$
$if(a)
A
$if(!b)
A-not-B
$else
A-and-B
$endif
$else
not-A
$endif
inline $if(b)[b]$else[no b]$endif end, joined $\
line
