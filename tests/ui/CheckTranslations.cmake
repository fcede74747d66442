# Every text the sources mark for translation has its Spanish and English: lupdate
# reads the sources into copies of the catalogues and any text it adds, or finds
# without a translation, fails the check with the text named.
# Run as: cmake -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... -P CheckTranslations.cmake
file(MAKE_DIRECTORY ${WORK_DIR})
set(copies "")
foreach(language es en)
  configure_file(${SOURCE_DIR}/translations/zelta_${language}.ts ${WORK_DIR}/zelta_${language}.ts COPYONLY)
  list(APPEND copies ${WORK_DIR}/zelta_${language}.ts)
endforeach()
execute_process(
  COMMAND ${LUPDATE} -silent -locations none -no-obsolete -I ${SOURCE_DIR}
          ${SOURCE_DIR}/platform ${SOURCE_DIR}/src ${SOURCE_DIR}/apps -ts ${copies}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${result})")
endif()
set(untranslated "")
foreach(copy IN LISTS copies)
  file(READ ${copy} catalogue)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation( type=\"unfinished\"[^>]*)?>[^<]*</translation>|<source>[^<]*</source>[ \n]*<translation type=\"unfinished\"/>" entries "${catalogue}")
  foreach(entry IN LISTS entries)
    if(entry MATCHES "type=\"unfinished\"" OR entry MATCHES "<translation></translation>")
      string(REGEX REPLACE "[ \n]*<translation.*" "" text "${entry}")
      get_filename_component(name ${copy} NAME)
      list(APPEND untranslated "${name}: ${text}")
    endif()
  endforeach()
endforeach()
if(untranslated)
  list(JOIN untranslated "\n  " report)
  message(FATAL_ERROR "texts without a translation (run the zelta_lupdate target and translate them):\n  ${report}")
endif()
