# Writes the text of one template file as a C++ definition:
#   cmake -DINPUT=file.tpl -DOUTPUT=file.cpp -DNAME=skel_name -P embed_skel.cmake
file(READ "${INPUT}" text)
file(WRITE "${OUTPUT}.tmp"
  "// Generated from ${INPUT}; edit that file instead.\n"
  "extern const char ${NAME}[];\n"
  "const char ${NAME}[] = R\"quorrel_skel(${text})quorrel_skel\";\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
