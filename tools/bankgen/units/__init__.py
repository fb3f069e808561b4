"""The ten units of the shipped bank (Temel Matematik), one module each."""
